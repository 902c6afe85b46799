local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct71.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('「軍師殿。家主さんに、伝えといてくれ」');","KWA();","NAM('セスマイア');","MES('「うまい飯と、あったかい家を、本当にあり\nがとなって」');","KWA();","NAM('セスマイア');","MES('「大将は最後まで素直じゃなかったけど、あ\nれで本気だったってな」');","KWA();","EEN('label5');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()

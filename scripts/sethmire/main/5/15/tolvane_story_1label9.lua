local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さあ、拍手で送ってやってくれ！');","KWA();","NAM('セスマイア');","MES('役者は、ちょいと奥で休ませてくるからよ！');","KWA();","EEN('label10');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()

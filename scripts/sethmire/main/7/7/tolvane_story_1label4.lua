local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct234.jpg"],"sounds":["sound/qk_02_07H_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('城を売ろうとしたやつは、蓮司が見つけた。\nタムリゼルの字をまねた文も出てきたぜ。');","KWA();","NAM('セスマイア');","MES('これで、あいつが裏切り者として書物に残る\nことも、ねえはずだ。');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()

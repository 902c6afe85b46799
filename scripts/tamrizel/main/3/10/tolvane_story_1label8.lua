local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('知る者もいねえ世で、よく生き延びたな。あ\nん時はまだ、ほんの小僧だったのによ。');","KWA();","EEN('label9');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕の家のことで、皆を巻き込んでしまった。');","KWA();","NAM('オルラヴィン');","MES('だから僕が帰って、全部を元に戻す。');","KWA();","NAM('オルラヴィン');","MES('それが、オスプレスの名を持つ者の務めだと\n思うから。');","KWA();","EEN('label4');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()

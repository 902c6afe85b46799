local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、照れているんだよ。ねえ、$FIRSTNAME。');","KWA();","NAM('オルラヴィン');","MES('それにしても、君には一人で重たいものを背\n負わせてしまったね。');","KWA();","NAM('オルラヴィン');","MES('知っていて黙っているのは、知らずにいるよ\nりずっと苦しいものだから。');","KWA();","EEN('label14');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、私から伺いましょう。蓮司、あなたが\nこの世へ来たのは、どの時でしたか。');","KWA();","NAM('タムリゼル');","MES('嵐の夜の、どの刻限か。その時、どこにいた\nのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、何かを確かめようとして\nる……？)');","KWA();","EEN('label6');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()

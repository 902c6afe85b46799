local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_sup.png","chara/qk_01_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('台所だ。$FIRSTNAME、俺の後ろにおれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……！');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは私を背にかばうようにし\nて、廊下へ出た。');","KWA();","EEN('label10');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ab_lg_r.png","chara/qk_03_f1a_lg_r.png","chara/qk_02a_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おいおい、その声……。やっぱりお前か！');","KWA();","NAM('？？？');","MES('やあ、君も来ていたんだね。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが呆れたように言うと、その\n人は笑って兜を外した。');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

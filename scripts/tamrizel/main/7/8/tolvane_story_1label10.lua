local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f2_lg_r.png","chara/qk_03ea_lg_l.png","chara/qk_03_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('会社には、もう届けを出しました。私も、皆\n様と参ります。');","KWA();","NAM('オルラヴィン');","MES('蓮司も、やっと故郷へ帰れるんだね。');","KWA();","EEN('label11');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()

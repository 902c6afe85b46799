local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('落ち着いて。まずは座ろう。');","KWA();","NAM('$OWNER');","NAR('向かいの席に腰を下ろすと、榊さんは声をひ\nそめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会社の人たち、英語しか話さないんです。編\n集長も、私を知らないって。');","KWA();","EEN('label11');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()

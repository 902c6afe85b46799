local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('振り向かないで。そのまま聞いて。');","KWA();","NAM('榊');","MES('駅を出たあたりから、誰かが俺たちの後をつ\nけてきてる。');","KWA();","NAM('$OWNER');","NAR('榊さんの声は穏やかなままなのに、その目は\n少しも笑っていなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(つけられてる……？\u3000私たちが？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、いったい誰が……。');","KWA();","EEN('label10');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()

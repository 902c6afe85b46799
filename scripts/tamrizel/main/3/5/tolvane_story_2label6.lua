local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('お巡りさんはセスマイアさんの指さすほうを\n見やり、パトカーを振り返った。');","KWA();","NAM('警察官');","MES('駅のほうですね？\u3000すぐ向かいます！\u3000ご協\n力、感謝します！');","KWA();","EEN('label7');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('隣へ来い。');","KWA();","NAM('$OWNER');","NAR('言われるまま、私はカルヴォルンさんの隣に\n腰を下ろした。');","KWA();","NAM('$OWNER');","NAR('ガラスの向こうで、色とりどりの光が、フロ\nアを行き交う人たちを照らしている。');","KWA();","EEN('label6');"] ]]
function story_1100050025()
	setupResource(a)
	startScript(b)
end
story_1100050025()

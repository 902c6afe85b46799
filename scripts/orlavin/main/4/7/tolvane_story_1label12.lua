local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('編集長は企画書をめくりもせず、表紙だけを\n眺めた。');","KWA();","NAM('ゼンブロート');","MES('城下町の食べ歩き。観光雑誌でも作るつもり\nかしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('当時の暮らしを、食べ物から紐解く企画なん\nです。');","KWA();","NAM('ゼンブロート');","MES('やり直し。次。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()

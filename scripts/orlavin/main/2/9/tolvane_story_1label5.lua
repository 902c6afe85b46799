local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……そうだ。うつむいてばかりじゃ、何も\n変わらない)');","KWA();","NAM('$OWNER');","NAR('私は顔を上げて、まっすぐに編集長を見つめ\nた。');","KWA();","EEN('label6');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()

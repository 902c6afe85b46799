local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、届けたい相手の顔を思い浮かべよ。\n文も戦も、相手が見えぬうちは勝てぬ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは腕を組んだまま、じっと\n私を見ている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('届けたい相手の顔……。');","KWA();","EEN('label6');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()

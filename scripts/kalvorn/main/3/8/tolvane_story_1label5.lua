local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct31.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('刷り上がったばかりのゲラには、私のつけた\n見出しが大きく躍っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……『季節の手仕事で、暮らしに彩りを』。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これまでの担当者の回を参考にして、無難\nにまとめたつもりだった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なのに、赤ペンの線が、一行目から最後の\n行まで……)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()

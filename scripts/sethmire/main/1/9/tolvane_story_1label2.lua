local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct26.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('それ、私がいつも買っている週刊誌……。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、ページを開いて私の前へ\n滑らせる。');","KWA();","NAM('$OWNER');","NAR('芸能人の熱愛写真に、高いビルが建ち並ぶ街\n並み。ページの端には、刷られた日付。');","KWA();","NAM('$OWNER');","NAR('細い指が、その日付の数字をとんとんと軽く\n叩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゴシップ記事だらけのページを真剣な顔で\n見られると、ちょっと恥ずかしい……)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()

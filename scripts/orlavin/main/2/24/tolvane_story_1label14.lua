local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('はは。この時代に来たばかりの頃、俺も同じ\nことをしたよ。');","KWA();","NAM('榊');","MES('最初は何もかもが怖かった。でも今は、こう\nしてちゃんと暮らしてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今度、その頃の話も聞かせてくださいね。');","KWA();","EEN('label15');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()

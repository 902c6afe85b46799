local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('……先ほどから、ひと文字も進んでおらぬで\nはないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見ないでください。見られていると、書けな\nくなります。');","KWA();","NAM('カルヴォルン');","MES('見届けると言ったであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見届けるって……こんな真後ろからですか？');","KWA();","NAM('カルヴォルン');","MES('ここがいちばんよく見える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気が散るので、せめてあっちのクッションに\n座ってください。');","KWA();","EEN('label3');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()

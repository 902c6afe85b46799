local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('千鳥の柄の特集、評判がいいよ。');","KWA();","NAM('榊');","MES('$LASTNAMEさんの記事を読んで、あのお店に行\n列ができてるって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか……！');","KWA();","NAM('榊');","MES('あの歌のことも、ちゃんと載せたんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。約束、しましたから。');","KWA();","EEN('label7');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()

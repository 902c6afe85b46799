local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('じゃあ、三つに分けよう。一つは白のまま、\n一つは食紅で桃色、もう一つは抹茶で緑に。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('食紅は、ちょっとずつ混ぜたほうがいいです\nよね。');","KWA();","NAM('オルラヴィン');","MES('そうだね。入れすぎると、桜どころか紅葉に\nなってしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ。それは困りますね。');","KWA();","EEN('NULL');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()

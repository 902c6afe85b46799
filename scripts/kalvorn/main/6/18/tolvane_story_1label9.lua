local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t2.jpg","chara/qk_d_jinterbo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ジンターボ');","MES('明日の打ち合わせだけど、先方は台風でも予\n定どおり会いたいそうだ。');","KWA();","NAM('ジンターボ');","MES('それも、夕方しか空いていないらしい。\n$LASTNAMEさん、行けるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行きます。');","KWA();","NAM('ジンターボ');","MES('無理はしなくていい。断ってもいいんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。私の企画ですから。');","KWA();","NAM('ジンターボ');","MES('いい返事だ。');","KWA();","NAM('ジンターボ');","MES('じゃあ、今日はもう帰りなさい。気をつけて\nね。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに気になるなら、どれか買っていきま\nすか？');","KWA();","NAM('カルヴォルン');","MES('買うに決まっておる。今日はそのために来た\nのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……そうでした。');","KWA();","NAM('カルヴォルン');","MES('忘れておったのか。呑気なものだな。');","KWA();","EEN('label7');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()

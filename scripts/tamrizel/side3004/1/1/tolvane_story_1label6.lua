local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f5c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、どれか一冊だけ、お許しいただけます\nか。');","KWA();","NAM('$OWNER');","NAR('腕の中の本を、端から見比べ始めた。');","KWA();","NAM('$OWNER');","NAR('その真剣な横顔に、思わず笑ってしまいそう\nになる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一冊なら、私が買ってあげます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日誘ったのは、私のほうだし)');","KWA();","NAM('$OWNER');","NAR('そう言えば、このお出かけのきっかけは、今\n朝の台所での一言だった。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、朝ごはんのお皿を洗いな\nがら、ぽつりとこぼしたのだ。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()

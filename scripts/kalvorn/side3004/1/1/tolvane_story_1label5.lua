local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきから、ずっとこの調子だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ひとつ答えるたびに、次から次へと品物を\n手に取る)');","KWA();","NAM('カルヴォルン');","MES('何を黙っておる。答えよ、家主。');","KWA();","NAM('カルヴォルン');","MES('これは何に使うのだ。');","KWA();","EEN('label6');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()

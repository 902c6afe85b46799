local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('詳しい話は、落ち着いてからにしよう。路地\nで済ませるには長すぎるからね。');","KWA();","NAM('榊');","MES('それに、さっきの人たちがまた集まってきた\nら大変だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そうですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、どうやって帰りましょう。電車だと、\nまた目立ってしまいそうですし。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()

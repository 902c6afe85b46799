local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s103_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('顔を上げると、雲ひとつない空が広がってい\nた。');","KWA();","NAM('$OWNER');","NAR('ゆうべの嵐が嘘のように、どこまでも青く澄\nんでいる。');","KWA();","NAM('$OWNER');","NAR('四百年前の空も、きっとこんな色をしていた\nのだろう。');","KWA();","NAM('$OWNER');","NAR('私は手紙を胸に抱いて、いつまでもその空を\n見上げていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct197.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('営業部にいた頃から、私はずっと雑誌の仕事\nがしたかった。');","KWA();","NAM('$OWNER');","NAR('念願の編集部に移れたのは、つい、おととい\nのことだ。');","KWA();","NAM('$OWNER');","NAR('いつか自分の企画で、誰かの心に残る一冊を\n作る。それが私の目標だ。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct32.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('厳しかった営業部の上司の顔と、冷たい目を\nした編集長の顔が重なる。');","KWA();","NAM('$OWNER');","NAR('誰にも認めてもらえないまま、ひたすら頭を\n下げていた日々。');","KWA();","NAM('$OWNER');","NAR('それでも私は、あの場所で雑誌を作りたいと\n願ってきた。');","KWA();","NAM('$OWNER');","NAR('やっとたどり着いた編集部を、手ぶらで去る\nのは嫌だった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('あの騒がしい夜から、三日がたった。');","KWA();","NAM('$OWNER');","NAR('榊さんが頼んでくれた服は、ゆうべ私が寝た\n後に、本人が届けてくれたらしい。');","KWA();","NAM('$OWNER');","NAR('今朝は皆さんが新しい服に袖を通す、初めて\nの朝だ。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()

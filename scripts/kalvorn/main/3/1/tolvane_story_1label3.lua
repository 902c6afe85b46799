local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s035_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('榊さんの正体を知ったあの夜から、二日が過\nぎた。');","KWA();","NAM('$OWNER');","NAR('昼休みのオフィス街は、何事もなかったよう\nな顔で人が行き交っている。');","KWA();","NAM('$OWNER');","NAR('私はその人波を抜けて、約束の喫茶店へと急\nいだ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()

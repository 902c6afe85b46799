local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('榊さんを見送って門の外に出ると、夜空には\n細い月がかかっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お隣さんの誤解に、お風呂での揺らぎ、そ\nれに榊さんの正体……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嵐の夜から、まだ二日。なのに、もう何年\nも経った気がする)');","KWA();","NAM('$OWNER');","NAR('あの夜に始まった不思議は、まだほんの入口\nにすぎないのかもしれない。');","KWA();","NAM('$OWNER');","NAR('背後の玄関から、私の名を呼ぶあの人の声が\nした。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()

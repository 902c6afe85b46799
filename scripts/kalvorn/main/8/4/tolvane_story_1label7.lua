local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('私……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの日から、ずっと、この人が好きだった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言えないまま、行かせたくない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行かないでください、なんて、言わないつも\nりでした。');","KWA();","NAM('$OWNER');","NAR('こらえきれずに、私はその胸をこぶしで叩い\nた。');","KWA();","NAM('$OWNER');","NAR('硬い装束を叩いた手のほうが、よほど痛かっ\nた。');","KWA();","EEN('label8');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()

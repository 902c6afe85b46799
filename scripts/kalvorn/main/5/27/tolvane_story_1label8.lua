local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_04ba_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('次の揺らぎは今宵。しかも、これまでになく\n大きいのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今夜……！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの帳面から、そんなことまでわかるなん\nて)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの手の中で、数字に埋め尽く\nされた紙がかさりと鳴った。');","KWA();","NAM('$OWNER');","NAR('下のフロアの音楽が、遠くで脈打つように響\nいている。');","KWA();","EEN('label9');"] ]]
function story_1100050027()
	setupResource(a)
	startScript(b)
end
story_1100050027()

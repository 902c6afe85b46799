local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f2.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('何を固まっておる。早くせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい！');","KWA();","NAM('$OWNER');","NAR('低い声に急かされて、私は慌てて石けんを手\nに取った。');","KWA();","EEN('label3');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()

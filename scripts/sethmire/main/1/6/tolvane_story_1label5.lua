local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_d_coldavir_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('その時、角の向こうから、ぱたぱたとサンダ\nルの足音が近づいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、あの人は……！');","KWA();","EEN('label6');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()

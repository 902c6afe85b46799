local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_04bc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社の外に出ると、街灯の下にタムリゼルさ\nんが立っていた。');","KWA();","NAM('$OWNER');","NAR('行き交う人たちが、ちらちらと振り返ってい\nく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、待っててくれたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(昼間の、あの改まった服のまま……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、少し照れくさい)');","KWA();","EEN('label4');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01da_f2.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('この家の湯殿で、お前の上におった。');","KWA();","NAM('$OWNER');","NAR('あの夜のことを思い出して、湯の中で顔が一\n気に熱くなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、その話はいいです。');","KWA();","NAM('カルヴォルン');","MES('殿の命に背き、城と共に果てる務めも果たせ\nず、この世へ来たのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('果たせないまま……。');","KWA();","EEN('label8');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()

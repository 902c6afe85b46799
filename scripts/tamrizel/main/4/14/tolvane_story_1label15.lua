local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f9c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この世へ来た当初は、何もかもが疎ましく思\nえました。');","KWA();","NAM('$OWNER');","NAR('杯の縁を指でなぞりながら、タムリゼルさん\nはぽつりぽつりと語り始めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('疎ましい、ですか。');","KWA();","NAM('タムリゼル');","MES('鉄の車も、夜でも明るい町も。殿のおられぬ\n世など、と。');","KWA();","EEN('label16');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('記録を見た時、私は己が消えればよいと考え\nました。');","KWA();","NAM('タムリゼル');","MES('帰って、いずれ謀反人として死ぬか、この命\nを断つか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなの、絶対に嫌です。');","KWA();","EEN('label4');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()

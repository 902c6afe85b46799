local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも、まだ資料の整理が途中で……。');","KWA();","NAM('榊');","MES('いいからいいから。台風が来る前に帰らない\nと、電車が止まるよ。');","KWA();","NAM('榊');","MES('続きは明日、俺も手伝うから。');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

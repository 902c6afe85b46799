local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('おはよう。朝早くからごめんね、迎えに来た\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！？\u3000どうしてこんな時間に、うちま\nで……。');","KWA();","EEN('label4');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()

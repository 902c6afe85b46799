local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿が申しておった。あそこには、この世\nのあらゆる品がそろっておるとな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あらゆる、はちょっと言いすぎかもしれませ\nんけど……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、見て回るだけでも楽しいですよ。');","KWA();","EEN('label10');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()

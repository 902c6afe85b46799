local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。でも、やめておきま\nす。明日も仕事がありますから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当は、仕事なんてほとんどないのに)');","KWA();","NAM('オルラヴィン');","MES('そう……。残念だけど、無理に連れていくの\nも悪いかな。');","KWA();","EEN('label4');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()

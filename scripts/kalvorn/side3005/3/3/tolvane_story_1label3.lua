local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……うむ。あの日の黒い塊とは、比べものに\nならん。');","KWA();","NAM('カルヴォルン');","MES('舌触りもよい。苦みも甘みも、ほどよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、今……指、舐め……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ、顔が熱い。落ち着かなきゃ)');","KWA();","EEN('label4');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()

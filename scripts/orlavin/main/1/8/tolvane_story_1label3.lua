local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それが、この時代の履物？\u3000ずいぶんと踵が\n高いんだね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは私の足元を、物珍しそう\nにのぞき込んでいる。');","KWA();","NAM('オルラヴィン');","MES('そんなに細い踵で、よく転ばずに歩けるもの\nだなあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('慣れれば平気です。……っと、急がなきゃ。');","KWA();","NAM('$OWNER');","NAR('パンプスに足を押し込んで、私は玄関の段差\nを下りようとした。');","KWA();","EEN('label4');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、わかった。君が嫌なら、仕事場にはつ\nいていかない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？\u3000よかった……。');","KWA();","NAM('セスマイア');","MES('その代わり、家までは君が連れて帰ってくれ\nないか。');","KWA();","EEN('label9');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そうかい？\u3000僕は、君しか見ていないから気\nづかなかったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そういうことを、人前で言わないでくだ\nさい。');","KWA();","NAM('オルラヴィン');","MES('本当のことだからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。');","KWA();","EEN('label9');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()

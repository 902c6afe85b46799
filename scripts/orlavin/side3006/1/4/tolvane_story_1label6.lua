local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('急がなくていいよ。$FIRSTNAMEの支度が済むま\nで、いくらでも待つから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなこと言われたら、かえって急いじゃい\nます。');","KWA();","NAM('オルラヴィン');","MES('ふふ。じゃあ、僕は先に下りて、玄関で待っ\nているね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！');","KWA();","EEN('label7');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……でもね。ある日、僕はあの人のもとを離\nれることになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('離れる……？');","KWA();","NAM('オルラヴィン');","MES('主君の命で、遠くの城へ移されたんだ。まだ\n十になったばかりの頃だよ。');","KWA();","NAM('オルラヴィン');","MES('あの日のことは、今でもよく覚えている。');","KWA();","EEN('label7');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()

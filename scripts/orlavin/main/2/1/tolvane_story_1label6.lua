local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('顔が真っ赤だよ。そろそろ部屋に戻ろうか、\n$FIRSTNAME。');","KWA();","NAM('オルラヴィン');","MES('明日の朝は、僕が一番に君を起こしに行くか\nらね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('け、結構です……自分でちゃんと起きられま\nすから。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()

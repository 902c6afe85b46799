local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_d_boy_lg_r.png","chara/qk_d_woman_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('母親');","MES('あら、もうこんな時間。バスが来ちゃうわ。');","KWA();","NAM('男の子');","MES('えー、まだあそびたい！\u3000おにいちゃん、ま\nたね！');","KWA();","EEN('label4');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()

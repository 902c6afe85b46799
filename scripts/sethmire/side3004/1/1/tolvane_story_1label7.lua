local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('急に腕を引かれて、私はセスマイアさんの胸\nに倒れ込んだ。');","KWA();","NAM('$OWNER');","NAR('すぐ脇を、自転車がすごい速さで走り抜けて\nいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('び、びっくりした……。');","KWA();","EEN('label8');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()

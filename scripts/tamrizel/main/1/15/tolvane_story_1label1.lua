local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ええと、戦国時代の資料は……たしか、あの\n棚の上だったかな。');","KWA();","NAM('$OWNER');","NAR('私は椅子に乗って、本棚の一番上に手を伸ば\nした。');","KWA();","EEN('label2');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
